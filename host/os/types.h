// The platform's truth type and image handles.
#pragma once

using BOOL = int;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

// Handles of the images that buttons show.
using HBITMAP = struct BitmapHandle*;
using HICON = struct IconHandle*;
