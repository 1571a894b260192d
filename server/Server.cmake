# Our back-end server: a program of its own that shares no game code. The game links the same library to run it
# on a thread when no server is set.
pkg_check_modules(server_libs REQUIRED IMPORTED_TARGET sqlite3 libsodium libmicrohttpd)
file(GLOB server_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
list(FILTER server_sources EXCLUDE REGEX "/Main\\.cpp$")
add_library(backend-server STATIC ${server_sources})
target_include_directories(backend-server PUBLIC ${CMAKE_CURRENT_LIST_DIR}/include PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(backend-server PRIVATE PkgConfig::server_libs Threads::Threads)

add_executable(torvask-server ${CMAKE_CURRENT_LIST_DIR}/Main.cpp)
target_link_libraries(torvask-server PRIVATE backend-server Threads::Threads)
