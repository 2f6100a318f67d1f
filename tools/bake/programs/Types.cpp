#include "engine/app/CommandLine.h"
#include "engine/assets/TypesFile.h"

// Linked with the whole game, so that the baker need not be.
int main(int argc, char** argv) {
    return engine::RunProgram("zemlin-types", [&] {
        if (argc != 2) {
            throw engine::UsageError("Give the file to write the game's type descriptions to.");
        }
        engine::WriteTypesFile(argv[1]);
        return 0;
    });
}
