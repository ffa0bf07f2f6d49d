# The hardening a distribution asks of a package (Debian's dpkg-buildflags with
# hardening=+all): stack protector, checked string and memory calls, read-only
# relocations bound at start, position-independent programs. Included before the
# targets, so that the core's code in the programs is hardened as well.
option(PLAVORA_OJACANJE "Build with the hardening flags of a distribution package" ON)

# A program as a distribution ships it: without the compilers' .comment, which only
# names them, and without .note; strip, which the package runs, keeps both.
function(plavora_bez_komentara program)
  if(CMAKE_OBJCOPY)
    add_custom_command(TARGET ${program} POST_BUILD
      COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment --remove-section=.note
              $<TARGET_FILE:${program}>
      VERBATIM)
  endif()
endfunction()

if(NOT PLAVORA_OJACANJE)
  return()
endif()

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong)
# The checks need the optimiser; a compiler that sets its own level is taken back first.
add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
add_link_options(-Wl,-z,relro -Wl,-z,now)
