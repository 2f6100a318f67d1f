# Writes a hash of the baker's sources to OUTPUT. Unlike one of the program, it is the same in every checkout and preset,
# so they can share what they bake.

file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/tools/bake/* ${ROOT}/src/engine/*)
foreach(file IN LISTS files)
    file(SHA256 ${ROOT}/${file} hash)
    string(APPEND hashes ${file} ${hash})
endforeach()
string(SHA256 version "${hashes}")
file(WRITE ${OUTPUT} ${version})
