# elvarin_embed(<target> <symbol> <file>)
#
# Wraps <file> into an object of <target> through the assembler's .incbin, so that
# multi-megabyte images cost nothing to compile. The bytes are read back with
# ELVARIN_EMBEDDED(<symbol>) from "common/embed.h".
function(elvarin_embed target symbol file)
  get_filename_component(abs "${file}" ABSOLUTE)
  set(asm "${CMAKE_CURRENT_BINARY_DIR}/embed_${symbol}.S")
  file(WRITE "${asm}.in"
"    .section .rodata.${symbol},\"a\",@progbits
    .balign 16
    .globl ${symbol}_begin
    .type ${symbol}_begin, @object
${symbol}_begin:
    .incbin \"${abs}\"
    .globl ${symbol}_end
${symbol}_end:
    .byte 0
    .size ${symbol}_begin, . - ${symbol}_begin
    .section .note.GNU-stack,\"\",@progbits
")
  configure_file("${asm}.in" "${asm}" COPYONLY)
  set_source_files_properties("${asm}" PROPERTIES OBJECT_DEPENDS "${abs}" LANGUAGE ASM)
  target_sources(${target} PRIVATE "${asm}")
endfunction()

# elvarin_generated_by(<target> <generator target>)
#
# <target> compiles or embeds files that <generator target> writes. Ninja finds the rule of
# a generated file wherever it was declared, so there the files alone order the build: a
# target-level dependency would hold back every object of <target>, and of each target
# linking it, until the generator has run. Other generators need that dependency. The
# command writing the files must then be declared in another folder than <target>: in its
# own folder it would be attached to <target> all the same.
function(elvarin_generated_by target generator)
  if(NOT CMAKE_GENERATOR MATCHES "Ninja")
    add_dependencies(${target} ${generator})
  endif()
endfunction()
