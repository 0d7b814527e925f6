#pragma once

#include "platform/geometry.h"

// The fixed colours of the window and its dialogs, named for what they paint.
// The colours a user sets (background, title, lists, selection) are not here:
// they come from the interface settings (`UiSettings`).
namespace rivo::theme {

// The lighter blue under dialogs, menus and pickers.
inline constexpr Colour kDialogBackground = Rgb(33, 78, 107);
// The darker blue under the work area and the message dialog, and of header
// rows, scroll strips and wells inside dialogs.
inline constexpr Colour kPanelBackground = Rgb(13, 67, 89);

// A button: a vertical gradient, framed in the accent for the action a
// dialog expects and in the secondary grey for the way out.
inline constexpr Colour kButtonGradientTop = Rgb(56, 117, 156);
inline constexpr Colour kButtonGradientBottom = Rgb(57, 132, 165);

// Plain text, and the accent: frames of pickers and of the expected button,
// the text of edit fields, scroll marks, folder names.
inline constexpr Colour kText = Rgb(255, 255, 255);
inline constexpr Colour kAccent = Rgb(0, 255, 255);
// The darker accent and black: glyphs over a light backdrop, and the black
// behind hover captions and measured values.
inline constexpr Colour kDarkAccent = Rgb(0, 80, 104);
inline constexpr Colour kCaptionBackground = Rgb(0, 0, 0);
// Captions and frames that stay in the background.
inline constexpr Colour kSecondary = Rgb(180, 180, 180);
inline constexpr Colour kDisabledText = Rgb(127, 127, 127);
inline constexpr Colour kSeparator = kDisabledText;

// The message dialog's text: a question, a success, a failure.
inline constexpr Colour kQuestionText = Rgb(255, 128, 0);
inline constexpr Colour kSuccessText = Rgb(35, 255, 149);
inline constexpr Colour kFailureText = Rgb(255, 77, 115);

// Marks: a set check box, a close cross, the icon before a menu item.
inline constexpr Colour kCheckMark = kSuccessText;
inline constexpr Colour kCloseMark = kFailureText;
inline constexpr Colour kMenuIcon = Rgb(82, 169, 226);

// The selection and list colours of the interface settings as they come
// out of the box, for a dialog that is not handed the user's choice.
inline constexpr Colour kDefaultSelection = Rgb(96, 192, 255);
inline constexpr Colour kDefaultList = Rgb(96, 96, 96);

}  // namespace rivo::theme
