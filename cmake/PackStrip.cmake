# Run by cpack once the files are staged, before it packs them: removes the
# compiler's identification section, as Debian's own strip step does (cpack's
# strip keeps it).
file(GLOB_RECURSE programs ${CPACK_TEMPORARY_DIRECTORY}/usr/bin/* ${CPACK_TEMPORARY_DIRECTORY}/usr/lib/*.so)
foreach(program ${programs})
  execute_process(COMMAND objcopy --remove-section=.comment ${program} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
