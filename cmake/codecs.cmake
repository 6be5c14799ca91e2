# The static codecs that scripts/build-codecs.sh builds: codecs::jpeg and codecs::tiff.
set(CODECS_DIR ${PROJECT_SOURCE_DIR}/build/codecs)
find_library(ZLIB_ARCHIVE libz.a REQUIRED)

foreach(codec jpeg tiff)
  add_library(codecs::${codec} STATIC IMPORTED)
  set_target_properties(codecs::${codec} PROPERTIES
    IMPORTED_LOCATION ${CODECS_DIR}/lib/lib${codec}.a
    INTERFACE_INCLUDE_DIRECTORIES ${CODECS_DIR}/include)
endforeach()
target_link_libraries(codecs::tiff INTERFACE ${ZLIB_ARCHIVE})
