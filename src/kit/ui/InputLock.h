#pragma once

#include <string>

// The gate through which tutorials let only chosen controls take input. It is open, filtered by pass keys, or shut.
namespace Zerith::InputLock
{

// From now on only the keys added pass, and none does while everything is locked.
void AddPassKey(const std::string& key);
void LockEverything();
void Unlock();

bool GetAccess(const std::string& key);

}
