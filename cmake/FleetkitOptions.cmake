# Shared build settings: every Fleetkit target links fleetkit_options.
add_library(fleetkit_options INTERFACE)

if(MSVC)
  target_compile_options(fleetkit_options INTERFACE /W4 /WX)
else()
  target_compile_options(fleetkit_options INTERFACE -Wall -Wextra -Wpedantic -Werror)
endif()

set(FLEETKIT_SANITIZE "" CACHE STRING "Sanitizers to build with, e.g. address,undefined")
if(FLEETKIT_SANITIZE)
  target_compile_options(fleetkit_options INTERFACE
    -fsanitize=${FLEETKIT_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_link_options(fleetkit_options INTERFACE -fsanitize=${FLEETKIT_SANITIZE})
endif()

if(WIN32 AND NOT MSVC)
  # Each .exe stands alone: no MinGW runtime DLLs to ship.
  target_link_options(fleetkit_options INTERFACE -static -static-libgcc -static-libstdc++)
endif()

# fleetkit_library(name sources...): one static library per subsystem folder.
function(fleetkit_library name)
  add_library(${name} STATIC ${ARGN})
  target_link_libraries(${name} PUBLIC fleetkit_options)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()
