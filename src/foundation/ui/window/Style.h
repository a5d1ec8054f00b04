// The style bits with which views and controls are created. Combine them with `|`.
#pragma once

namespace morvalen {

using StyleWord = unsigned;

/// A bit means different things to different classes, so several names share a value.
namespace Style {

inline constexpr StyleWord Border = 0x0001;
inline constexpr StyleWord HScroll = 0x0002;
inline constexpr StyleWord VScroll = 0x0004;

// Views
inline constexpr StyleWord SystemMenu = 0x0008;  ///< a caption with a close box
inline constexpr StyleWord Sizable = 0x0010;
inline constexpr StyleWord Caption = 0x0020;
inline constexpr StyleWord MaximizeBox = 0x0080;
inline constexpr StyleWord MinimizeBox = 0x0100;
inline constexpr StyleWord Maximized = 0x0200;
inline constexpr StyleWord Minimized = 0x0400;
inline constexpr StyleWord Hidden = 0x0800;
inline constexpr StyleWord NeverActive = 0x2000;  ///< a popup that leaves the keys to the window below it

// Buttons
inline constexpr StyleWord KeepDefaultLook = 0x0002;  ///< the focus does not make it the default button
inline constexpr StyleWord DefaultButton = 0x0010;
inline constexpr StyleWord TextLeft = 0x0020;  ///< a check box's text stands before its box

// Text controls. With no alignment bits an edit line is right-aligned, and the others left-aligned.
inline constexpr StyleWord AlignRight = 0x0008;
inline constexpr StyleWord AlignCentre = 0x0010;
inline constexpr StyleWord AlignLeft = 0x0018;
inline constexpr StyleWord NoMnemonic = 0x0080;  ///< an ampersand is shown as it stands
inline constexpr StyleWord WordWrap = 0x0200;
inline constexpr StyleWord ReadOnly = 0x4000;

// Lists
inline constexpr StyleWord Sorted = 0x0008;
inline constexpr StyleWord DropDown = 0x0020;      ///< a combo box that can be typed in
inline constexpr StyleWord DropDownList = 0x0040;  ///< one that cannot
/// A list of many choices where a click takes one item, Ctrl adds and Shift extends.
inline constexpr StyleWord ExtendedSelection = 0x1000;

}  // namespace Style
}  // namespace morvalen
