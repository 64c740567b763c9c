#pragma once

namespace kousuan {

// Makes this process see a "Courier New", as on a machine that has the real one installed: copies of Liberation
// Mono (Courier New's metrics), regular and bold, renamed and added as application fonts. The machine's own fonts
// and settings are left alone. Returns false when the copies could not be made or added.
bool InstallFakeCourierNew();

// When the test run asks for it (KOUSUAN_TEST_COURIER_NEW is set), installs the fake Courier New and checks that it
// is seen and that the text area's font resolves to the same face as without it. For a test's initTestCase.
void FakeCourierNewWhenAsked();

}  // namespace kousuan
