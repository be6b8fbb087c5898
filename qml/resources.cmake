# Builds the resource file from the qml/ tree as it stands, so that a new
# document or picture needs no hand-kept list. Included by app/CMakeLists.txt;
# sets DISPLAY_QML_RESOURCES to the generated sources.

set(_qml_dir ${PROJECT_SOURCE_DIR}/qml)
file(GLOB_RECURSE _qml_files CONFIGURE_DEPENDS RELATIVE ${_qml_dir} ${_qml_dir}/*)
list(FILTER _qml_files EXCLUDE REGEX "(^|/)(resources\\.cmake|registrykeys\\.cmake|CMakeLists\\.txt|\\.gitignore)$")
list(SORT _qml_files)

# Our own folders resolve their types and helpers through a qmldir: a
# document missing from it would only fail when a page first asks for it
# (a helper's name might even resolve to a type of the importing folder), so
# it fails the build here instead, as does an entry whose file is gone (the
# glob above runs again whenever a file comes or goes, and an edited qmldir
# configures anew).
foreach(_folder IN ITEMS stores helpers theme)
    set(_qmldir ${_qml_dir}/${_folder}/qmldir)
    if(NOT EXISTS ${_qmldir})
        message(FATAL_ERROR "qml/${_folder}/ has no qmldir")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_qmldir})
    file(STRINGS ${_qmldir} _entries)
    set(_listed_files "")
    foreach(_entry IN LISTS _entries)
        if(_entry MATCHES "^(singleton +)?[A-Za-z_][A-Za-z0-9_]* +[0-9]+\\.[0-9]+ +([^ ]+)$")
            list(APPEND _listed_files ${CMAKE_MATCH_2})
            if(NOT EXISTS ${_qml_dir}/${_folder}/${CMAKE_MATCH_2})
                message(FATAL_ERROR "qml/${_folder}/qmldir lists ${CMAKE_MATCH_2}, which is not there")
            endif()
        endif()
    endforeach()
    file(GLOB _documents RELATIVE ${_qml_dir}/${_folder} ${_qml_dir}/${_folder}/*.qml ${_qml_dir}/${_folder}/*.js)
    foreach(_document IN LISTS _documents)
        if(NOT _document IN_LIST _listed_files)
            message(FATAL_ERROR "qml/${_folder}/${_document} is missing from qml/${_folder}/qmldir")
        endif()
    endforeach()
endforeach()

# Every registry key a document names must exist: checked on every build in
# which a document or the registry changed, and the build fails naming the
# document and the key (registrykeys.cmake).
set(_named_documents ${_qml_files})
list(FILTER _named_documents INCLUDE REGEX "\\.(qml|js)$")
list(TRANSFORM _named_documents PREPEND ${_qml_dir}/)
set(_registry_check ${CMAKE_CURRENT_BINARY_DIR}/registrykeys.checked)
add_custom_command(
    OUTPUT ${_registry_check}
    COMMAND ${CMAKE_COMMAND} -DQML_DIR=${_qml_dir} -DKEYS=${DISPLAY_REGISTRY_KEY_LIST}
            -DSTAMP=${_registry_check} -P ${_qml_dir}/registrykeys.cmake
    DEPENDS ${_named_documents} ${DISPLAY_REGISTRY_KEY_LIST} ${_qml_dir}/registrykeys.cmake
    COMMENT "Checking the registry keys the documents name")
add_custom_target(display_registry_names DEPENDS ${_registry_check})
add_dependencies(display_registry_names display_registry)

set(_roboto /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf)
if(NOT EXISTS ${_roboto})
    message(FATAL_ERROR "Roboto Regular not found at ${_roboto}: install fonts-roboto-unhinted")
endif()
configure_file(${_roboto} ${CMAKE_CURRENT_BINARY_DIR}/fonts/Roboto/Roboto-Regular.ttf COPYONLY)

# The pictures drawn by artwork/ are the only source of their names: a
# stray copy under qml/ would otherwise shadow the drawn one in the resources.
set(_generated_aliases "")
foreach(_image IN LISTS DISPLAY_GENERATED_IMAGES)
    file(RELATIVE_PATH _alias ${DISPLAY_GENERATED_IMAGES_DIR} ${_image})
    list(APPEND _generated_aliases ${_alias})
endforeach()
foreach(_alias IN LISTS _generated_aliases)
    if(_alias IN_LIST _qml_files)
        message(WARNING "qml/${_alias} is drawn by artwork/; the copy under qml/ is ignored")
        list(REMOVE_ITEM _qml_files ${_alias})
    endif()
endforeach()

set(_qrc_body "")
foreach(_file IN LISTS _qml_files)
    string(APPEND _qrc_body "        <file alias=\"${_file}\">${_qml_dir}/${_file}</file>\n")
endforeach()
# Stored as it is: the program hands the font's bytes in the binary straight to
# FreeType (see setApplicationFont()), where a compressed one would be
# unpacked into memory first.
string(APPEND _qrc_body "        <file alias=\"fonts/Roboto/Roboto-Regular.ttf\" compression-algorithm=\"none\">${CMAKE_CURRENT_BINARY_DIR}/fonts/Roboto/Roboto-Regular.ttf</file>\n")
# Pictures drawn by artwork/ at build time. rcc depends on each of them,
# so the resources are rebuilt whenever a picture is drawn anew.
foreach(_image IN LISTS DISPLAY_GENERATED_IMAGES)
    file(RELATIVE_PATH _alias ${DISPLAY_GENERATED_IMAGES_DIR} ${_image})
    string(APPEND _qrc_body "        <file alias=\"${_alias}\">${_image}</file>\n")
endforeach()

set(_qrc ${CMAKE_CURRENT_BINARY_DIR}/qml.qrc)
file(CONFIGURE OUTPUT ${_qrc} CONTENT "<RCC>\n    <qresource prefix=\"/\">\n${_qrc_body}    </qresource>\n</RCC>\n")

option(DISPLAY_QML_COMPILER "Compile the QML documents ahead of time" ON)
if(DISPLAY_QML_COMPILER)
    find_package(Qt5QuickCompiler REQUIRED)
    qtquick_compiler_add_resources(DISPLAY_QML_RESOURCES ${_qrc})
else()
    qt5_add_resources(DISPLAY_QML_RESOURCES ${_qrc})
endif()
