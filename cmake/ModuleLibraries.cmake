# The two module libraries. Each compiles common/ on its own, so each has its own module state.
# The code goes into a static archive (tests link it directly); the shared library wraps it whole
# and exports only its export table.

function(kov_module_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;SIBLINGS" ${ARGN})
  kov_glob_sources(code common resources/common ${ARG_FOLDERS})
  list(FILTER code EXCLUDE REGEX "/Exports\\.cpp$")
  add_library(${name}_code STATIC ${code})
  set_target_properties(${name}_code PROPERTIES
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${name}_code PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name}_code PUBLIC KOV_MODULE_${name}=1 KOV_MODULE_NAME="${name}")
  target_link_libraries(${name}_code PUBLIC GLOBAL ${ARG_SIBLINGS})

  set(exports)
  foreach(dir IN LISTS ARG_FOLDERS)
    if(EXISTS ${PROJECT_SOURCE_DIR}/${dir}/Exports.cpp)
      list(APPEND exports ${PROJECT_SOURCE_DIR}/${dir}/Exports.cpp)
    endif()
  endforeach()
  kov_sealed_library(${name} ${exports})
  target_link_libraries(${name} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_code>")
endfunction()

kov_module_library(TAMBRILL
  FOLDERS purchasing resources/purchasing
  SIBLINGS CORMAST ARBELT DELVIN ESKARD FENWORK GORLITH)
kov_module_library(VORNEX
  FOLDERS ledger resources/ledger
  SIBLINGS HASKET JOSTRA)
