// Base64 of bytes, of text in the ANSI code page and of text in UTF-16.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/os/cstring.h"

// The standard alphabet with '=' padding and no line breaks. Decoding ends at the first character outside the alphabet.
std::string Base64Encode(std::string_view bytes);
std::string Base64Decode(std::string_view base64);

// The functions below answer their out text.

// Of the text's ANSI bytes. A decoded NUL ends the text.
CString& Base64EncodeText(CString& base64, std::wstring_view text);
CString& Base64DecodeText(CString& text, std::wstring_view base64);

CString& Base64EncodeBytes(CString& base64, const void* bytes, uint32_t count);

// Takes the bytes as UTF-16LE. White space is skipped; anything else that is not base64 gives the empty text.
CString& Base64DecodeUnicode(CString& text, const wchar_t* base64, uint32_t count);

// Of the text's UTF-16LE bytes.
CString& EncodeUnicodeTextBase64(CString& base64, std::wstring_view text);
CString& DecodeUnicodeTextBase64(CString& text, std::wstring_view base64);
