#pragma once

#include <string>

// Small values kept between runs, in "prefs.yaml" in the data folder. A damaged file counts as an empty one.
// Usable from any thread.
namespace Vantra::Prefs
{

bool HasKey(const std::string& key);

// A value that is missing or does not convert gives the fallback.
std::string GetString(const std::string& key, std::string fallback = {});
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);

void SetString(const std::string& key, std::string value);
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);

void DeleteKey(const std::string& key);

// Writes the changes, if there are any. The frame loop calls it after every frame. After a failure, which is logged
// once, it waits a few seconds before it tries again.
void Save();
// Forgets what is in memory, so that the next access reads the file.
void Reload();

}
