#include "ui/screen/Application.h"
#include "ui/screen/FormInstances.h"
#include "ui/screen/Platform.h"
#include "ui/screen/ProcessEnd.h"
#include "ui/windows/frmSplash.h"

// Shows the splash window and runs until none of the program's windows is loaded.
int main(int argc, char** argv)
{
    brawl::ChoosePlatform();
    brawl::Application app(argc, argv);
    brawl::FormInstances::Show<brawl::frmSplash>();
    return brawl::EndProcess(brawl::Application::exec());
}
