#pragma once

/// Makes every service under the registry's object and binds it. None of them is started yet.
void BindServiceTemplates();
