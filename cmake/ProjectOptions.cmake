# One interface target carries the language level, the warning set and the
# optional sanitizers, so every library and test is built the same way.
add_library(project_options INTERFACE)
target_compile_features(project_options INTERFACE cxx_std_20)
target_compile_options(project_options INTERFACE -Wall -Wextra -Wpedantic)
target_compile_definitions(project_options INTERFACE QT_NO_CONTEXTLESS_CONNECT QT_NO_KEYWORDS)

# The test build turns warnings into errors, so that a new warning stops the
# check rather than scrolling past; other builds leave it off, so that a newer
# compiler's new warnings do not stop a user's build.
option(KELVARO_WERROR "Treat compiler warnings as errors" OFF)
if(KELVARO_WERROR)
    target_compile_options(project_options INTERFACE -Werror)
endif()

option(KELVARO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(KELVARO_SANITIZE)
    target_compile_options(project_options INTERFACE
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(project_options INTERFACE -fsanitize=address,undefined)
endif()

# The fuzz build instruments everything for coverage; only the fuzz target
# itself links libFuzzer's main.
if(KELVARO_FUZZ)
    target_compile_options(project_options INTERFACE
        -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(project_options INTERFACE -fsanitize=address,undefined)
endif()
