# Every registry key a document names literally (definesData.key or
# definesData["key"]) must be one the registry has: a key it lacks reads as
# undefined, which a page passes on as 0 (a page, an element identifier)
# without a word. Run by the build whenever a document or the registry
# changes; the key list comes from display_registrygen.
#   cmake -DQML_DIR=<qml> -DKEYS=<registrykeys.txt> -DSTAMP=<file> -P registrykeys.cmake
cmake_minimum_required(VERSION 3.16)
file(STRINGS ${KEYS} keys)
if(NOT keys)
    message(FATAL_ERROR "no registry keys in ${KEYS}")
endif()
file(GLOB_RECURSE documents ${QML_DIR}/*.qml ${QML_DIR}/*.js)
set(offences 0)
set(named 0)
foreach(document IN LISTS documents)
    file(STRINGS ${document} lines REGEX "definesData")
    foreach(line IN LISTS lines)
        string(REGEX MATCHALL "definesData(\\.[A-Za-z_][A-Za-z0-9_]*|\\[ *[\"'][^\"']*[\"'] *\\])"
               uses "${line}")
        foreach(use IN LISTS uses)
            string(REGEX REPLACE "^definesData(\\.|\\[ *[\"'])([^\"']*).*$" "\\2" key "${use}")
            math(EXPR named "${named} + 1")
            if(NOT key IN_LIST keys)
                file(RELATIVE_PATH name ${QML_DIR} ${document})
                message(SEND_ERROR "qml/${name}: the registry has no key \"${key}\" (${use})")
                math(EXPR offences "${offences} + 1")
            endif()
        endforeach()
    endforeach()
endforeach()
if(offences GREATER 0)
    message(FATAL_ERROR "keys the documents name but the registry lacks: ${offences}")
endif()
file(WRITE ${STAMP} "${named}\n")
