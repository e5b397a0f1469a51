#include "ui/screen/Application.h"
#include "ui/screen/Forms.h"
#include "ui/screen/Platform.h"
#include "ui/windows/frmSplash.h"

// Shows the splash window and runs until none of the program's windows is loaded.
int main(int argc, char** argv)
{
    brawl::ChoosePlatform();
    brawl::Application app(argc, argv);
    brawl::Forms::Show<brawl::frmSplash>();
    return brawl::Finish(brawl::Application::exec());
}
