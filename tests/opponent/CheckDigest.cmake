# Fails unless the SHA-256 digest of FILE is the one that DIGEST (a line as sha256sum prints
# it) records: the committed table is the one its generator wrote.
file(SHA256 ${FILE} actual)
file(READ ${DIGEST} recorded)
string(REGEX MATCH "^[0-9a-f]+" recorded "${recorded}")
if(NOT actual STREQUAL recorded)
    message(FATAL_ERROR "${FILE} has the digest ${actual}, but ${DIGEST} records ${recorded}: "
                        "run brawl_hard_moves_generator opponent/tables")
endif()
