# Our own code is built with these warnings; third-party headers come in as SYSTEM includes. They
# become errors only with TALLYRA_WERROR, which the presets and CI turn on: a distribution builds
# with its own compiler and flags, where a new compiler's new warning must not stop the build.
option(TALLYRA_WERROR "Treat warnings in our own code as errors" OFF)

function(tallyra_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wcast-align -Wunused -Woverloaded-virtual)
  if(TALLYRA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
