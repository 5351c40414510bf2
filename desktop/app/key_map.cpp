/*
 * Turns a key press into a KeyDecision without touching the editor; EditorSurface::on_key carries
 * the decision out. decide_key works in a fixed order: keys with a meaning of their own, then
 * letter shortcuts when the command modifier is held, then the key's text. That order keeps a
 * shortcut's letter from being typed. A default KeyDecision means the key is not used here.
 */
#include "desktop/app/key_map.h"

namespace elvarin::desktop::app {

namespace {

using editor::Motion;

KeyDecision move(Motion motion, bool extend) { return {KeyAction::Move, motion, extend, false, {}}; }
KeyDecision act(KeyAction action, bool word = false) { return {action, Motion::Left, false, word, {}}; }

// The letter of a shortcut: the key's text in lower case when it is one byte long, else the
// letter of the key (some platforms give no text with Control).
char shortcut_letter(const EditorKey& key) {
  const QByteArray lower = key.text.toLower().toUtf8();
  if (lower.size() == 1) return lower[0];
  // Qt numbers the letter keys in alphabetical order, so Key_C minus Key_A is 2 and gives 'c'.
  if (key.text.isEmpty() && key.key >= Qt::Key_A && key.key <= Qt::Key_Z)
    return static_cast<char>('a' + (key.key - Qt::Key_A));
  // Zero matches no case in shortcut(), which then decides nothing.
  return 0;
}

KeyDecision shortcut(const EditorKey& key, bool shift) {
  switch (shortcut_letter(key)) {
    case 'a': return act(KeyAction::SelectAll);
    case 'c': return act(KeyAction::Copy);
    case 'v': return act(KeyAction::Paste);
    case 'x': return act(KeyAction::Cut);
    case 'z': return act(shift ? KeyAction::Redo : KeyAction::Undo);
    case 'y': return act(KeyAction::Redo);
    default: return {};
  }
}

}  // namespace

std::string typed_text(const QString& text) {
  std::string out;
  // Goes by whole code points, so a character stored as two UTF-16 units, such as an emoji, is not
  // split.
  for (const char32_t c : text.toUcs4()) {
    // Line feed and tab fall below 0x20 and are dropped as well, which is why decide_key supplies
    // "\n" and "\t" itself for Return and Tab.
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0xF700 && c <= 0xF8FF)) continue;
    out += QString::fromUcs4(&c, 1).toStdString();
  }
  return out;
}

KeyDecision decide_key(const EditorKey& key, bool has_selection) {
  const bool control = key.modifiers & Qt::ControlModifier;
  const bool shift = key.modifiers & Qt::ShiftModifier;
  const bool alt = key.modifiers & Qt::AltModifier;
  const bool meta = key.modifiers & Qt::MetaModifier;
  const bool command = control ? !alt : meta;
  switch (key.key) {
    // Motions and deletions look at Control itself, not at the command modifier: Meta+Left moves
    // by one character, and Control+Alt+Left still moves by a word.
    case Qt::Key_Left: return move(control ? Motion::WordLeft : Motion::Left, shift);
    case Qt::Key_Right: return move(control ? Motion::WordRight : Motion::Right, shift);
    case Qt::Key_Up: return move(Motion::Up, shift);
    case Qt::Key_Down: return move(Motion::Down, shift);
    case Qt::Key_Home: return move(control ? Motion::DocStart : Motion::LineStart, shift);
    case Qt::Key_End: return move(control ? Motion::DocEnd : Motion::LineEnd, shift);
    case Qt::Key_PageUp: return move(Motion::PageUp, shift);
    case Qt::Key_PageDown: return move(Motion::PageDown, shift);
    case Qt::Key_Backspace: return act(KeyAction::DeleteBackward, control);
    // Shift+Delete cuts, but with Control also held the key deletes forward by word.
    case Qt::Key_Delete: return shift && !control ? act(KeyAction::Cut) : act(KeyAction::DeleteForward, control);
    case Qt::Key_Insert:
      if (control) return act(KeyAction::Copy);
      return shift ? act(KeyAction::Paste) : KeyDecision{};
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Shift alone does not prevent the line break; Control or Meta as the command modifier
      // leaves the key unused.
      if (command) return {};
      return {KeyAction::Type, Motion::Left, false, false, "\n"};
    case Qt::Key_Tab:
      if (control || shift || alt || meta) return {};
      return {KeyAction::Type, Motion::Left, false, false, "\t"};
    case Qt::Key_Backtab: return {};  // Shift+Tab
    case Qt::Key_Escape: return has_selection ? act(KeyAction::Collapse) : KeyDecision{};
    default: break;
  }
  // Returns even when the letter is no shortcut, so Control+B, for instance, does not type a "b".
  if (command) return shortcut(key, shift);
  std::string text = typed_text(key.text);
  // Keys that give no printable text, such as a modifier pressed alone, end here undecided.
  if (text.empty()) return {};
  return {KeyAction::Type, Motion::Left, false, false, std::move(text)};
}

}  // namespace elvarin::desktop::app
