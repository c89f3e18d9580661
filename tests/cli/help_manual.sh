#!/usr/bin/env bash
# Every verb's help and its section of the manual page name the same options: the synopsis of
# "scx VERB --help" against the options its .SS section mentions (docs/scx.1).
set -euo pipefail
scx=$1
manual=$2
fail() { echo "$1"; exit 1; }
# Option words of a text, one per line, sorted.
options() { { grep -oE '(^|[][ |(])--?[a-z][a-z0-9-]*' || true; } | sed 's/^[][ |(]//' | sort -u; }
# roff's \- as -, font changes dropped.
page=$(sed -e 's/\\-/-/g' -e 's/\\f[BIR]//g' "$manual")

verbs=$("$scx" --help | awk '/^verbs:/ { on = 1; next } on && NF { print $1 }')
[ "$(echo "$verbs" | wc -l)" -ge 16 ] || fail "too few verbs: $verbs"
for verb in $verbs; do
  help=$("$scx" "$verb" --help) || fail "scx $verb --help"
  synopsis=${help%%$'\n'*}  # not "| head -1": head leaving early fails the pipe
  [[ "$synopsis" == "usage: scx $verb"* ]] || fail "scx $verb --help: $synopsis"
  section=$(echo "$page" | awk -v verb="$verb" \
    '/^\.S[SH]/ { on = ($0 ~ "^\\.SS \"?" verb "( |\"|$)") } on')
  [ -n "$section" ] || fail "the manual page lacks the verb $verb"
  ours=$(echo "${synopsis#usage: scx $verb}" | options)
  theirs=$(echo "$section" | options)
  [ "$ours" = "$theirs" ] || fail "scx $verb: --help names [$(echo $ours)], the manual [$(echo $theirs)]"
done
echo "help_manual: ok"
