/*
 * Encodes the type descriptions and writes them only if the file is missing or its bytes differ.
 */
#include "engine/assets/TypesFile.h"

#include "engine/assets/BakedFile.h"
#include "engine/platform/Files.h"
#include "engine/reflect/TypeDump.h"

namespace engine {

void WriteTypesFile(const std::string& path) {
    const Bytes types = BakedFile::Encode(DumpTypes());
    if (!Files::Exists(path) || Files::Read(path) != types) {
        Files::WriteAtomically(path, types);
    }
}

}  // namespace engine
