# One resource root per program instead of one per compiled resource.
#
# qt_add_resources and qt_add_qml_module compile every resource (a module's
# qmldir, its QML files, each set of pictures or data files) into an object
# of its own that registers one resource root before main(); a program of
# this project had 87 of them. Every look-up of a ":/" or "qrc:" path (the
# QML engine's qmldir and type-file checks, QFileInfo, pictures, QResource)
# walks all registered roots, about 500 instructions per root and look-up.
#
# At the end of the top CMakeLists this step gives each program (and shared
# library) that links such resources one resource of its own, compiled by a
# single rcc run from all the .qrc files Qt generated for the libraries it
# links: the same paths with the same bytes, in one tree. Programs that link
# the same resources share one compiled object; a program's own resources
# (a root view's module, a test's files) become a second one. The object
# library Qt made for each merged resource compiles nothing any more.
#
# Kept as roots of their own: resources whose files are made during the
# build (the compiled translations, the shaders, the template database),
# since their build steps belong to the library's folder, a program's single
# own resource, and those a target names in its TAMVORIN_OWN_RESOURCE_ROOTS property. The merged
# resource is compiled with rcc's defaults: a qt_add_resources call with
# OPTIONS (-no-compress, another algorithm or threshold) must name its
# resource there, or its files lose these options (their bytes stay).
# TAMVORIN_MERGE_RESOURCES=OFF keeps one root per resource, as Qt makes them.
option(TAMVORIN_MERGE_RESOURCES "Compile the resources of each program into one resource root" ON)

# The files of a .qrc that Qt generated (one <qresource> with a prefix,
# <file alias="...">path</file> lines) as "resource path|file" entries in
# <out>; <out> is empty when the file has another shape.
function(_tamvorin_read_generated_qrc qrc out)
    get_property(known GLOBAL PROPERTY "_tamvorin_qrc_entries_${qrc}" SET)
    if(known)
        get_property(entries GLOBAL PROPERTY "_tamvorin_qrc_entries_${qrc}")
        set(${out} "${entries}" PARENT_SCOPE)
        return()
    endif()
    set(entries)
    file(READ "${qrc}" text)
    string(REGEX MATCHALL "<qresource[^>]*>" blocks "${text}")
    list(LENGTH blocks block_count)
    if(block_count EQUAL 1 AND blocks MATCHES "^<qresource prefix=\"([^\"]*)\">$")
        set(prefix "${CMAKE_MATCH_1}")
        string(REGEX REPLACE "/+$" "" prefix "${prefix}")
        string(REGEX MATCHALL "<file[^>]*>[^<]*</file>" files "${text}")
        string(REGEX MATCHALL "<file" file_tags "${text}")
        list(LENGTH files file_count)
        list(LENGTH file_tags tag_count)
        if(file_count EQUAL tag_count)
            foreach(file IN LISTS files)
                if(NOT file MATCHES "^<file alias=\"([^\"]+)\">([^<]+)</file>$")
                    set(entries)
                    break()
                endif()
                list(APPEND entries "${prefix}/${CMAKE_MATCH_1}|${CMAKE_MATCH_2}")
            endforeach()
        endif()
    endif()
    set_property(GLOBAL PROPERTY "_tamvorin_qrc_entries_${qrc}" "${entries}")
    set(${out} "${entries}" PARENT_SCOPE)
endfunction()

# The resource paths of the entries of _tamvorin_read_generated_qrc, each
# with single slashes, appended to the list <paths_var>.
function(_tamvorin_append_entry_paths entries_var paths_var)
    set(paths ${${paths_var}})
    foreach(entry IN LISTS ${entries_var})
        string(REGEX REPLACE "\\|.*$" "" path "${entry}")
        string(REGEX REPLACE "//+" "/" path "${path}")
        list(APPEND paths "${path}")
    endforeach()
    set(${paths_var} "${paths}" PARENT_SCOPE)
endfunction()

# Whether the resource <name> of <owner>, generated as <qrc>, can go into a
# merged resource: a .qrc of the usual shape whose files are not made during
# the build, and not named in <owner>'s TAMVORIN_OWN_RESOURCE_ROOTS.
function(_tamvorin_resource_mergeable owner name qrc out)
    set(${out} FALSE PARENT_SCOPE)
    get_property(own TARGET ${owner} PROPERTY TAMVORIN_OWN_RESOURCE_ROOTS)
    if(name IN_LIST own OR NOT EXISTS "${qrc}")
        return()
    endif()
    _tamvorin_read_generated_qrc("${qrc}" entries)
    if(NOT entries)
        return()
    endif()
    foreach(entry IN LISTS entries)
        string(REGEX REPLACE "^[^|]*\\|" "" file "${entry}")
        get_source_file_property(generated "${file}" TARGET_DIRECTORY ${owner} GENERATED)
        if(generated)
            return()
        endif()
    endforeach()
    set(${out} TRUE PARENT_SCOPE)
endfunction()

# The object library that compiles the .qrc files in the list <qrcs_var>
# into one resource (made once per set of files) in <out>, the resource
# paths in <paths_out>; fails when a path is in two of the files.
function(_tamvorin_merged_resource_target qrcs_var label out paths_out)
    set(qrcs ${${qrcs_var}})
    list(REMOVE_DUPLICATES qrcs)
    list(SORT qrcs)
    string(SHA1 key "${qrcs}")
    get_property(merged GLOBAL PROPERTY "_tamvorin_merged_resource_${key}")
    if(merged)
        get_property(paths GLOBAL PROPERTY "_tamvorin_merged_resource_paths_${key}")
        set(${out} ${merged} PARENT_SCOPE)
        set(${paths_out} "${paths}" PARENT_SCOPE)
        return()
    endif()
    set(paths)
    set(files)
    foreach(qrc IN LISTS qrcs)
        _tamvorin_read_generated_qrc("${qrc}" entries)
        _tamvorin_append_entry_paths(entries paths)
        foreach(entry IN LISTS entries)
            string(REGEX REPLACE "^[^|]*\\|" "" file "${entry}")
            list(APPEND files "${file}")
        endforeach()
    endforeach()
    get_property(index GLOBAL PROPERTY _tamvorin_merged_resource_count)
    if(NOT index)
        set(index 0)
    endif()
    math(EXPR index "${index} + 1")
    set_property(GLOBAL PROPERTY _tamvorin_merged_resource_count ${index})
    set(merged "tamvorin_merged_resources_${index}")
    set(output "${CMAKE_BINARY_DIR}/.rcc/qrc_${merged}.cpp")
    set(rcc_arguments --name ${merged} --output "${output}")
    if(NOT QT_FEATURE_zstd)
        list(APPEND rcc_arguments --no-zstd)
    endif()
    add_custom_command(OUTPUT "${output}"
        COMMAND Qt6::rcc ${rcc_arguments} ${qrcs}
        DEPENDS ${qrcs} ${files} Qt6::rcc
        COMMENT "Running rcc for the merged resource ${merged} (${label})"
        VERBATIM)
    set_source_files_properties("${output}" PROPERTIES GENERATED TRUE SKIP_AUTOGEN TRUE
        SKIP_UNITY_BUILD_INCLUSION TRUE SKIP_PRECOMPILE_HEADERS TRUE)
    add_library(${merged} OBJECT "${output}")
    target_link_libraries(${merged} PRIVATE Qt6::Core)
    target_compile_definitions(${merged} PRIVATE
        "$<TARGET_PROPERTY:Qt6::Core,INTERFACE_COMPILE_DEFINITIONS>")
    set_target_properties(${merged} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF
        UNITY_BUILD OFF POSITION_INDEPENDENT_CODE ON _qt_resource_name ${merged})
    set_property(GLOBAL PROPERTY "_tamvorin_merged_resource_${key}" ${merged})
    set_property(GLOBAL PROPERTY "_tamvorin_merged_resource_paths_${key}" "${paths}")
    set(${out} ${merged} PARENT_SCOPE)
    set(${paths_out} "${paths}" PARENT_SCOPE)
endfunction()

function(tamvorin_merge_resources)
    if(NOT TAMVORIN_MERGE_RESOURCES)
        return()
    endif()
    tamvorin_compiled_project_targets(targets)
    set(stub "${CMAKE_BINARY_DIR}/tamvorin_merged_resource.h")
    file(CONFIGURE OUTPUT "${stub}" CONTENT
        "// This resource is compiled into the merged resource of each program that links it.\n")

    # Qt's object libraries of the static libraries' resources: those that
    # can be merged compile nothing from now on and name their .qrc file.
    foreach(target IN LISTS targets)
        get_property(type TARGET ${target} PROPERTY TYPE)
        get_property(count TARGET ${target} PROPERTY _qt_generated_resource_target_count)
        if(NOT type STREQUAL "STATIC_LIBRARY" OR NOT count)
            continue()
        endif()
        get_property(binary_dir TARGET ${target} PROPERTY BINARY_DIR)
        foreach(index RANGE 1 ${count})
            set(resource_target "${target}_resources_${index}")
            if(NOT TARGET ${resource_target})
                continue()
            endif()
            get_property(name TARGET ${resource_target} PROPERTY _qt_resource_name)
            get_property(sources TARGET ${resource_target} PROPERTY SOURCES)
            set(qrc "${binary_dir}/.rcc/${name}.qrc")
            if(NOT sources STREQUAL "${binary_dir}/.rcc/qrc_${name}.cpp")
                continue()
            endif()
            _tamvorin_resource_mergeable(${target} "${name}" "${qrc}" mergeable)
            if(mergeable)
                set_property(TARGET ${resource_target} PROPERTY SOURCES "${stub}")
                set_property(TARGET ${resource_target} PROPERTY LINKER_LANGUAGE CXX)
                set_property(TARGET ${resource_target} PROPERTY TAMVORIN_MERGED_QRC "${qrc}")
            endif()
        endforeach()
    endforeach()

    # Each program or shared library that links merged resources gets them
    # as one resource, shared by all programs that link the same ones, and
    # its own mergeable resources (a root view's module, a test's files) as
    # a second one, when it has more than one.
    foreach(target IN LISTS targets)
        get_property(type TARGET ${target} PROPERTY TYPE)
        if(NOT type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY)$")
            continue()
        endif()
        _tamvorin_link_closure(${target} closure)
        set(library_qrcs)
        foreach(library IN LISTS closure)
            get_property(qrc TARGET ${library} PROPERTY TAMVORIN_MERGED_QRC)
            if(qrc)
                list(APPEND library_qrcs "${qrc}")
            endif()
        endforeach()
        if(NOT library_qrcs)
            continue()
        endif()
        get_property(sources TARGET ${target} PROPERTY SOURCES)
        get_property(binary_dir TARGET ${target} PROPERTY BINARY_DIR)
        set(own_qrcs)
        set(own_sources)
        set(kept_sources)
        foreach(source IN LISTS sources)
            string(FIND "${source}" "${binary_dir}/.rcc/qrc_" at)
            if(at EQUAL 0 AND source MATCHES "/\\.rcc/qrc_([^/]+)\\.cpp$")
                set(qrc "${binary_dir}/.rcc/${CMAKE_MATCH_1}.qrc")
                _tamvorin_resource_mergeable(${target} "${CMAKE_MATCH_1}" "${qrc}" mergeable)
                if(mergeable)
                    list(APPEND own_qrcs "${qrc}")
                    list(APPEND own_sources "${source}")
                    continue()
                endif()
            endif()
            list(APPEND kept_sources "${source}")
        endforeach()
        _tamvorin_merged_resource_target(library_qrcs "${target}" library_merged library_paths)
        set(paths ${library_paths})
        list(LENGTH own_qrcs own_count)
        if(own_count EQUAL 1)
            # Stays as Qt made it; its paths are still checked below.
            _tamvorin_read_generated_qrc("${own_qrcs}" entries)
            _tamvorin_append_entry_paths(entries paths)
            set(kept_sources ${sources})
            set(own_qrcs)
        endif()
        set(merged_targets ${library_merged})
        if(own_qrcs)
            _tamvorin_merged_resource_target(own_qrcs "${target}" own_merged own_paths)
            list(APPEND paths ${own_paths})
            list(APPEND merged_targets ${own_merged})
        endif()
        # A path in two merged resources would be found in one of them
        # only, no longer in the first one registered, as before.
        list(LENGTH paths path_count)
        list(REMOVE_DUPLICATES paths)
        list(LENGTH paths unique_count)
        if(NOT path_count EQUAL unique_count)
            message(FATAL_ERROR "${target} has a resource path in two of its resources; "
                "give one of them a root of its own (TAMVORIN_OWN_RESOURCE_ROOTS).")
        endif()

        set_property(TARGET ${target} PROPERTY SOURCES ${kept_sources})
        foreach(merged IN LISTS merged_targets)
            target_sources(${target} PRIVATE "$<TARGET_OBJECTS:${merged}>")
            add_dependencies(${target} ${merged})
        endforeach()
        set(qrcs ${library_qrcs} ${own_qrcs})
        # For the test that reads every merged file back from the program.
        get_property(manifest TARGET ${target} PROPERTY TAMVORIN_MERGED_RESOURCES_MANIFEST)
        if(manifest)
            set(lines)
            foreach(qrc IN LISTS qrcs)
                _tamvorin_read_generated_qrc("${qrc}" entries)
                get_filename_component(name "${qrc}" NAME_WE)
                foreach(entry IN LISTS entries)
                    string(REPLACE "|" "\t" entry "${entry}")
                    string(REGEX REPLACE "//+" "/" entry "${entry}")
                    string(APPEND lines "${name}\t${entry}\n")
                endforeach()
            endforeach()
            file(CONFIGURE OUTPUT "${manifest}" CONTENT "${lines}")
        endif()
    endforeach()
endfunction()
