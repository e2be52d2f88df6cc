# The hardening Debian builds its packages with (dpkg-buildflags, hardening=+all):
# a stack protector, fortified C library calls, format-string checks, control-flow
# protection, and a read-only relocation table bound at start. None of them touches
# the floating-point code generation. The sanitizer build goes without: the
# sanitizers replace the same library calls themselves.
option(ORVANEL_HARDENING "Build with Debian's hardening flags" ON)
if(ORVANEL_HARDENING AND NOT ORVANEL_SANITIZE)
  add_compile_options(-fstack-protector-strong -fstack-clash-protection -fcf-protection
                      -Wformat -Werror=format-security)
  # The fortified calls need an optimising build; glibc warns without one.
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
