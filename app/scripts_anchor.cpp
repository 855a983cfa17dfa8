// Keeps the scripts library non-empty before any script exists.
namespace sw {
int scriptsAnchor = 0;
}
