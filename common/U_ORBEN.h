// The common routines the screens call for small recurring database tasks, in one
// include.
#pragma once

#include "ClausulaIn.h"
#include "Consultas.h"
#include "ErroAplicacao.h"
#include "HabilitaControles.h"
#include "IIf.h"
#include "LogAuditoria.h"
#include "Datasets.h" // RegistroModificado
#include "Sessao.h"
#include "TextoSql.h"
