#pragma once

#include <string>
#include <string_view>

/// The preference store: small values by key, kept in prefs.json. A key holds one value of one type, and asking
/// for another type gives the fallback. A damaged file is set aside and the store starts empty.
namespace dollhouse::Prefs {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);

bool Has(std::string_view key);
void Delete(std::string_view key);
void DeleteAll();

/// A whole number of the store that another run keeps in `folder`, read as its file stands: nothing is loaded, set
/// aside or written. A missing or damaged file, or a key that holds no whole number, gives the fallback.
int PeekInt(const std::string& folder, std::string_view key, int fallback = 0);

/// Writes the store if it has changed. The engine also does so after a pause and at the end of the run.
bool Save();

}  // namespace dollhouse::Prefs
