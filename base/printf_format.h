#pragma once
// The printf dialect the format checks of our printf-style functions follow: MinGW builds use the
// C99 printf (__USE_MINGW_ANSI_STDIO), which GCC calls gnu_printf there.

#ifdef __MINGW32__
#define SCX_PRINTF gnu_printf
#else
#define SCX_PRINTF printf
#endif
