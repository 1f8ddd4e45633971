# Debian's hardening flags (dpkg-buildflags with hardening=+all on Debian 12),
# so the installed program gets them however it is built: a stack protector,
# checked string and memory functions, no writable relocations after start.
# The fortified functions need optimisation, so Debug builds go without them;
# the fuzz build goes without all of it, since its sanitizers intercept those
# functions themselves. Position-independent executables are the compiler's
# default here.
option(OHMIRA_HARDENING "Build with Debian's hardening flags" ON)

if(OHMIRA_HARDENING AND CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT OHMIRA_BUILD_FUZZ)
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
