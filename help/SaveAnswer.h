#pragma once
// The answer to "Save it?": save first, go on without saving, or stop the command and keep the work.
enum class SaveAnswer { Save, Discard, Cancel };
