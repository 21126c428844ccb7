// main() of a folder's test program: runs the one test named by the first
// argument (see TamvorinTest::registerTest in TestEnvironment.h). Declared
// here rather than included: this file then compiles in no time.
namespace TamvorinTest {
int runRegisteredTest(int argc, char *argv[]);
}

int main(int argc, char *argv[])
{
    return TamvorinTest::runRegisteredTest(argc, argv);
}
