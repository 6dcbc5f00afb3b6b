# Script half of kelvaro_embed_text: writes the text as a raw string literal.
file(READ "${IN}" content)
set(delim "KELVARO_EMBED")
file(WRITE "${OUT}" "#include <string_view>\nnamespace kelvaro::data {\nextern const std::string_view ${SYMBOL};\nconst std::string_view ${SYMBOL} = R\"${delim}(${content})${delim}\";\n}\n")
