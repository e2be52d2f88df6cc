# The program icon at the sizes desktops ask for, drawn from the SVG when the
# program is built, so that start-up only reads finished images. 16 and 32 pixels
# are hand-tuned images kept in the sources.
set(ORVANEL_ICON_SIZES 16 24 32 48 64 128 256)
set(ORVANEL_TUNED_ICON_SIZES 16 32)
set(ORVANEL_ICON_DIR ${CMAKE_BINARY_DIR}/icons)

find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert draws the program icon: install librsvg2-bin "
                      "(scripts/install-deps does)")
endif()

# Fills out with the icon images of every size, drawn or copied into the build.
function(orvanel_icon_images out)
  set(images)
  set(drawing ${CMAKE_SOURCE_DIR}/resources/icons/orvanel.svg)
  foreach(size ${ORVANEL_ICON_SIZES})
    set(image ${ORVANEL_ICON_DIR}/orvanel-${size}.png)
    if(size IN_LIST ORVANEL_TUNED_ICON_SIZES)
      set(tuned ${CMAKE_SOURCE_DIR}/resources/icons/orvanel-${size}.png)
      add_custom_command(OUTPUT ${image} DEPENDS ${tuned} VERBATIM
                         COMMAND ${CMAKE_COMMAND} -E copy ${tuned} ${image})
    else()
      add_custom_command(OUTPUT ${image} DEPENDS ${drawing} VERBATIM
                         COMMAND ${CMAKE_COMMAND} -E make_directory ${ORVANEL_ICON_DIR}
                         COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${image} ${drawing})
    endif()
    list(APPEND images ${image})
  endforeach()
  set(${out} ${images} PARENT_SCOPE)
endfunction()

# The same images with their data stored rather than compressed, for the program's
# resources (scripts/store-png): a window icon is read in every size as the main
# window is first shown, and inflating the large ones would cost more than the rest.
function(orvanel_stored_icon_images out)
  orvanel_icon_images(images)
  set(stored_images)
  foreach(image ${images})
    get_filename_component(name ${image} NAME)
    set(stored ${ORVANEL_ICON_DIR}/stored/${name})
    add_custom_command(OUTPUT ${stored} DEPENDS ${image} ${CMAKE_SOURCE_DIR}/scripts/store-png
                       VERBATIM
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${ORVANEL_ICON_DIR}/stored
                       COMMAND ${CMAKE_SOURCE_DIR}/scripts/store-png ${image} ${stored})
    list(APPEND stored_images ${stored})
  endforeach()
  set(${out} ${stored_images} PARENT_SCOPE)
endfunction()
