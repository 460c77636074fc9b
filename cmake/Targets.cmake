# corvanta_target(NAME STATIC|OBJECT|EXECUTABLE SOURCES path... [EXCEPT path...] [USES target...] [PRIVATE target...])
#
# A path is a file, or a folder that stands for every .cpp file below it. Those that use a library
# also get what it USES, but never the headers of what it keeps PRIVATE.
function(corvanta_target name kind)
    cmake_parse_arguments(ARG "" "" "SOURCES;EXCEPT;USES;PRIVATE" ${ARGN})
    corvanta_find_sources(sources ${ARG_SOURCES})
    corvanta_find_sources(excluded ${ARG_EXCEPT})
    list(REMOVE_ITEM sources "" ${excluded})
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARG_USES})
        return()
    endif()

    if(kind STREQUAL EXECUTABLE)
        add_executable(${name} ${sources})
    else()
        add_library(${name} ${kind} ${sources})
    endif()
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})

    add_dependencies(${name} precompiled_header)
    target_compile_options(${name} PRIVATE "SHELL:-include-pch ${CORVANTA_PCH}")
    set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${CORVANTA_PCH})
endfunction()

function(corvanta_find_sources result)
    set(sources "")
    foreach(path ${ARGN})
        if(NOT path MATCHES "\\.cpp$")
            string(APPEND path "/*.cpp")
        endif()
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${path})
        list(APPEND sources ${found})
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Components register themselves, so nothing refers to their files: the linker must keep them all.
function(corvanta_link_whole name)
    get_target_property(type ${name} TYPE)
    if(type STREQUAL STATIC_LIBRARY)
        target_link_options(${name} INTERFACE
            "SHELL:-Wl,--whole-archive $<TARGET_FILE:${name}> -Wl,--no-whole-archive")
    endif()
endfunction()
