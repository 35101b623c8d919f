/*
 * Gives each kind of message dialog a fixed number, 0 to 3.
 */
#pragma once

enum class DialogType { Message = 0, ConratMessage = 1, NoConnectionMessage = 2, ComingSoonMessage = 3 };
