#pragma once

#include <filesystem>

// Set them, if at all, before anything reads them.
namespace Vantra::Folders
{

// What the content builder made. By default it is found relative to the executable.
const std::filesystem::path& Content();
void SetContent(std::filesystem::path folder);
// Throws, in a line for the player that names every place looked in, when there is no such folder.
void CheckContent();

// Where saves go. By default a folder named after the product in the user's XDG data folder. It may not exist yet.
// Throws when the user has no home folder.
const std::filesystem::path& Data();
void SetData(std::filesystem::path folder);
// Throws, in a line for the player, when something other than a folder, or a link to nothing, has its name.
void CheckData();
// Makes the folder and holds it until the process ends, so that no other copy of the program loses the saves of this
// one. Throws, in a line for the player, when another copy holds it, or when its lock file is a link or anything else
// but a file. A folder that cannot be written is not held: then nothing is saved there.
void HoldData();
// Before each write into the held folder. A folder that is no longer the one held, such as one that a restore from a
// backup put in its place, is held first, or else throws as HoldData does: nothing is written into a folder that
// another copy holds. Nothing when no folder was held. Any thread may call it.
void KeepHoldingData();

}
