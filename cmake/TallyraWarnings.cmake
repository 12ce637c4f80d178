# Warnings are errors in our own code only; third-party headers come in as SYSTEM includes.
function(tallyra_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wcast-align -Wunused -Woverloaded-virtual -Werror)
endfunction()
