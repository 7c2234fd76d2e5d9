// Which theme the brushes were last built for, so that picking the current
// theme again costs nothing while a real change always builds.
#pragma once

// True, and theme recorded as built, when theme differs from the last build.
bool ClaimThemeBuild(int theme);
// Forgets the last build, so that the next claim succeeds (start-up, tests).
void ForgetThemeBuild();
