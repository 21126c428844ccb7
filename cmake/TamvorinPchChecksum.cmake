# Writes the checksum file that ccache hashes instead of a precompiled header
# (ccache's pch_external_checksum, set by scripts/common.sh): the compiler's
# version, the flags and the headers' preprocessed text, without the build
# folder's path. The precompiled file names the folder it was built in, so
# the files that use it would otherwise miss the cache in every other build
# folder; the checksum changes only when what the set holds does.
#   cmake -DCOMPILER=<c++> -DHEADER=<header> -DOUTPUT=<file.pch.sum> "-DFLAGS=<flags>" -P TamvorinPchChecksum.cmake
execute_process(COMMAND "${COMPILER}" ${FLAGS} -E -P -x c++-header "${HEADER}"
    OUTPUT_VARIABLE text ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Could not preprocess ${HEADER}:\n${errors}")
endif()
execute_process(COMMAND "${COMPILER}" --version OUTPUT_VARIABLE version)
string(SHA256 sum "${version}\n${FLAGS}\n${text}")
file(WRITE "${OUTPUT}" "${sum}\n")
