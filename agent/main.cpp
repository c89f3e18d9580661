// scxagent: the inspection agent.
#include <cstring>
#include <iostream>

#include "agent/scrutinex_agent_app.h"
#include "base/project_version.h"
#include "widgets/window_grab.h"

int main(int argc, char** argv) {
    // Answered before any window system is needed.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--version") == 0) {
            std::cout << "scxagent " << scx::ProjectVersion() << "\n";
            return 0;
        }
    scx::agent::CScrutinexAgentApp app(argc, argv);
    scx::ArmWindowGrabFromEnvironment();
    return app.Run();
}
