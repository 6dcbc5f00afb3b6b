# kelvaro_embed_text(<target> <symbol> <file>)
# Compiles <file> into <target> as `extern const std::string_view <symbol>;`
# so plain C++ libraries can carry built-in tables without Qt resources.
function(kelvaro_embed_text target symbol file)
    set(src "${CMAKE_CURRENT_BINARY_DIR}/embedded_${symbol}.cpp")
    add_custom_command(
        OUTPUT "${src}"
        COMMAND "${CMAKE_COMMAND}" -DIN=${file} -DOUT=${src} -DSYMBOL=${symbol}
                -P "${PROJECT_SOURCE_DIR}/cmake/EmbedTextRun.cmake"
        DEPENDS "${file}" "${PROJECT_SOURCE_DIR}/cmake/EmbedTextRun.cmake"
        COMMENT "Embedding ${symbol}"
        VERBATIM)
    target_sources(${target} PRIVATE "${src}")
endfunction()
