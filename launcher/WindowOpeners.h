#pragma once
// The launcher is the room that opens windows: it gives the windows of the rooms below the openers they cannot
// reach themselves.
namespace movalo::launcher {

// Registers, once at start, what the help window does with a sample: it goes into the loaded main editor (which
// asks about its own drawing first), else into a new Advanced Mode window of its own.
void RegisterWindowOpeners();

} // namespace movalo::launcher
