# One warnings set and one floating-point policy for every target.
# The listings must reproduce extended-precision sums bit for bit: no fused
# multiply-add contraction, no fast-math.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wold-style-cast
                    -Wnon-virtual-dtor -Woverloaded-virtual -ffp-contract=off)
if(ORVANEL_WERROR)
  add_compile_options(-Werror)
endif()
if(ORVANEL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Collects the sources of one folder, so each folder lists its own units.
function(orvanel_sources out dir)
  file(GLOB found CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.h")
  set(${out} ${found} PARENT_SCOPE)
endfunction()
