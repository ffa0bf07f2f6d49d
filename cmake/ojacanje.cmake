# The hardening a distribution asks of a package (Debian's dpkg-buildflags with
# hardening=+all): stack protector, checked string and memory calls, read-only
# relocations bound at start, position-independent programs. Included before the
# targets, so that the core's code in the programs is hardened as well.
option(PLAVORA_OJACANJE "Build with the hardening flags of a distribution package" ON)

# A program as a distribution ships it: position-independent, so that it loads at a
# random address, and without the compilers' .comment, which only names them, nor .note;
# strip, which the package runs, keeps both sections. The libraries linked into it keep
# the compiler's own default (PIE on Debian): -fPIC there made the record reader 8 %
# slower, pinned to one processor.
function(plavora_kao_u_paketu program)
  if(PLAVORA_OJACANJE AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    set_target_properties(${program} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  endif()
  if(CMAKE_OBJCOPY)
    add_custom_command(TARGET ${program} POST_BUILD
      COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment --remove-section=.note
              $<TARGET_FILE:${program}>
      VERBATIM)
  endif()
endfunction()

# The sanitizers' and fuzzers' builds are for finding faults, not for shipping, and under
# AddressSanitizer's checks of stack use after return the stack protector's frames end
# in a SEGV in the AVX-512 record reader (BrojeviProzora), which the plain sanitizer
# build and the hardened build without the sanitizer both run cleanly.
if(NOT PLAVORA_OJACANJE OR CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  return()
endif()

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)

add_compile_options(-fstack-protector-strong)
# The checks need the optimiser; a compiler that sets its own level is taken back first.
add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
add_link_options(-Wl,-z,relro -Wl,-z,now)
