#pragma once

namespace tolvane {

// The kind of box a message is shown in: its icon and caption.
enum class MessageKind
{
    Error,
    Information,
    Warning,
    Question, // a question's box: the question mark
};

} // namespace tolvane
