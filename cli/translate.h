#pragma once
// tonegrid's texts for the user (help, usage errors, messages) in the
// session's language. Each text passes through Translate, which gives it back
// unchanged unless the program installed a translator: the library stays free
// of Qt, and the program opens its catalogue only for a language other than
// English. Texts in tables are marked with QT_TRANSLATE_NOOP for the
// catalogues' extraction, which reads the marks in the source alone.
#include <initializer_list>
#include <string>
#include <string_view>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace cli {

// The text of `text` (UTF-8) in `context` in the session's language; for a
// text with a count, `n` chooses the plural form (-1 for none), its %n left
// as it is.
using Translator = std::string (*)(const char* context, const char* text, int n);

// Installs `translator` for the whole program; null: English again.
void SetTranslator(Translator translator);

// `text` in the session's language; `text` itself in English.
std::string Translate(const char* context, const char* text);
// A text with a count ("%n given"): the session's plural form for `n`, its %n
// replaced by `n`. `disambiguation` is null (the extraction reads the call as
// Qt's translate(context, text, disambiguation, n)).
std::string Translate(const char* context, const char* text, const char* disambiguation, int n);

// `pattern` with %1 to %9 replaced by the arguments, in one pass (an argument
// holding "%2" stays as it is); a number with no argument stays as it is.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> arguments);

}  // namespace cli
