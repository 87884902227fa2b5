#include "form1.h"

#include "host/application.h"

int main(int argc, char** argv)
{
    return host::run<Form1>(argc, argv, u"shadebar", "org.mado.ShadeBar");
}
