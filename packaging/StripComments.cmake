# SPDX-License-Identifier: MIT
# Runs in CPack after the files are staged: takes the compilers' version
# notes (.comment) out of the programs, as Debian's own packaging does when
# it strips them; CPack's strip keeps that section.
file(GLOB programs ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*)
foreach(program IN LISTS programs)
  execute_process(COMMAND ${CPACK_OBJCOPY} --remove-section=.comment ${program}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
