// The invitation's filled sheet sent back on the supplier's web page: the module writes the
// sheet of a participation, openpyxl (and LibreOffice Calc) fill and save it as suppliers'
// programs do, the page puts exactly the decimals typed into its inputs, and saving stores
// them; sheets of another participation, with a broken signature, that are no sheet, over
// the size limit or inflating past the reader's limits, and refused lines, each show their
// reason and change nothing.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { chromium } from 'playwright-core';

const db = process.env.WEB_DB;
const [q1, q2] = [process.env.WEB_Q1, process.env.WEB_Q2];
const base = `http://127.0.0.1:${process.env.WEB_PLANILHA_PORTA}`;
const trabalho = process.env.WEB_TRABALHO;

function sql(texto) {
  return execFileSync('psql', ['-X', '-qAt', '-v', 'ON_ERROR_STOP=1', '-d', db, '-c', texto], { encoding: 'utf8' }).trim();
}

async function link(id) {
  const credenciais = `${process.env.COMPRAS_USUARIO_PROCESSO_WEB}:${process.env.COMPRAS_SENHA_PROCESSO_WEB}`;
  const r = await fetch(`${base}/token/${id}`, { headers: { Authorization: 'Basic ' + Buffer.from(credenciais).toString('base64') } });
  assert.equal(r.status, 200);
  return `${base}/cotacao/${(await r.text()).slice(1, -1)}`;
}

// The participation's invitation sheet, as the module's e-mail invitation attaches it.
let contador = 0;
function convite(participacao) {
  const arquivo = join(trabalho, `convite-${participacao}-${++contador}.xlsx`);
  execFileSync(process.env.PLANILHA_CONVITE, [`dbname=${db}`, String(participacao), arquivo], { encoding: 'utf8' });
  return arquivo;
}

// Fills a sheet with openpyxl: `codigo` is Python run with ws (the offer's sheet), wb and
// linha (material code -> row number).
function preenche(arquivo, codigo) {
  execFileSync('/usr/bin/python3', ['-c', `
import sys, datetime, openpyxl
wb = openpyxl.load_workbook(sys.argv[1]); ws = wb.worksheets[0]
p = int(wb['ORBEN_REF']['A2'].value)
linha = {ws['L%d' % r].value: r for r in range(p, ws.max_row + 1) if ws['L%d' % r].value}
${codigo}
wb.save(sys.argv[1])
`, arquivo]);
  return arquivo;
}

let browser;
before(async () => {
  browser = await chromium.launch({ executablePath: process.env.CHROMIUM, args: ['--no-sandbox'] });
});
after(async () => { await browser?.close(); });

async function pagina(url, idioma = 'pt-BR') {
  const contexto = await browser.newContext({ locale: idioma });
  const page = await contexto.newPage();
  page.on('dialog', (d) => d.accept());
  assert.equal((await page.goto(url)).status(), 200);
  return page;
}

// Sends a file (a path, or a name with its bytes) with the page's own control and waits
// for the message; the service's answer comes with it, or null when the page itself
// refused to send the file.
async function envia(page, arquivo) {
  await page.setInputFiles('#arquivo_planilha', arquivo);
  const resposta = page.waitForResponse((r) => r.url().endsWith('/planilha')).catch(() => null);
  await page.click('#enviar_planilha');
  await page.waitForFunction(() => {
    const a = document.getElementById('planilha_aviso');
    return a.textContent !== '' && !document.getElementById('enviar_planilha').disabled;
  });
  return { resposta: await Promise.race([resposta, new Promise((r) => setTimeout(() => r(null), 200))]),
           aviso: await page.textContent('#planilha_aviso') };
}

const campos = ['q', 'p', 'ti', 'icms', 'ipi', 'st', 'marca', 'pz'];
async function entradas(page) {
  const r = {};
  for (const m of [9101, 9102]) for (const c of campos) r[`${c}_${m}`] = await page.inputValue(`#${c}_${m}`);
  return r;
}
function linhasGravadas(participacao) {
  return sql(`SELECT string_agg(concat_ws('|', codigo_material, quantidade_compra, valor_unitario, tipo_imposto, percentual_icms,
                                          valor_imposto, valor_icms_st, marca, prazo_entrega, valor_total), ';' ORDER BY codigo_material)
                FROM orben_mat.cotacao_compra_material WHERE id_cotacao_compra_fornecedor = ${participacao}`);
}
function abertura(participacao) {
  return sql(`SELECT to_char(p.data_abertura, 'YYYY-MM-DD') FROM orben_mat.cotacao_compra_fornecedor cf
                JOIN orben_mat.cotacao_compra c USING (id_cotacao_compra)
                JOIN orben_mat.processo_compra p USING (ano_processo, numero_processo)
               WHERE cf.id_cotacao_compra_fornecedor = ${participacao}`);
}

// The values a supplier types: numbers, a decimal comma in text, a delivery date in the
// days column (20 days after the opening), a brand.
const preenchimento = (participacao) => `
abre = datetime.date.fromisoformat('${abertura(participacao)}')
r = linha[9101]
ws['E%d' % r] = 12.3456; ws['F%d' % r] = '4,5'; ws['G%d' % r] = 18; ws['H%d' % r] = 5.25; ws['J%d' % r] = 'ACME'
ws['K%d' % r] = datetime.datetime.combine(abre + datetime.timedelta(days=20), datetime.time()); ws['K%d' % r].number_format = 'dd/mm/yyyy'
r = linha[9102]
ws['E%d' % r] = 1234.56789; ws['I%d' % r] = '0,75'; ws['K%d' % r] = 7
`;

async function confereLeitura(page) {
  const v = await entradas(page);
  assert.equal(v.p_9101, '12,3456');
  assert.equal(v.q_9101, '4,5');
  assert.equal(v.ti_9101, 'P');
  assert.equal(v.icms_9101, '18');
  assert.equal(v.ipi_9101, '5,25');
  assert.equal(v.marca_9101, 'ACME');
  assert.equal(v.pz_9101, '20');
  assert.equal(v.p_9102, '1234,56789');
  assert.equal(v.st_9102, '0,75');
  assert.equal(v.pz_9102, '7');
  // 4,5 × 12,3456 with 18 % + 5,25 %: 68,47 (the page's totals follow the inputs)
  assert.equal(await page.textContent('#total_9101'), '68,47');
}

test('a sheet filled by openpyxl fills the draft with the decimals typed, and saving stores them', async () => {
  const arquivo = preenche(convite(q1), preenchimento(q1));
  const antes = linhasGravadas(q1);
  const page = await pagina(await link(q1));
  // typed on the page before: a cell the sheet leaves empty keeps it
  await page.fill('#marca_9102', 'MINHA MARCA');
  const { resposta, aviso } = await envia(page, arquivo);
  assert.equal(resposta?.status(), 200);
  assert.match(aviso, /Planilha lida: 2 linha\(s\) levada\(s\) aos campos, 0 recusada\(s\)/);
  await confereLeitura(page);
  assert.equal(await page.inputValue('#marca_9102'), 'MINHA MARCA');
  for (const m of [9101, 9102]) assert.ok(await page.locator(`tr[data-item="${m}"].planilha-alterada`).count(), `line ${m} marked`);
  assert.equal(linhasGravadas(q1), antes, 'nothing stored before the supplier saves');

  await Promise.all([page.waitForURL(/m=salvo/), page.click('#salvar')]);
  const [l9101, l9102] = linhasGravadas(q1).split(';');
  assert.equal(l9101, '9101|4.5|12.3456|P|18|5.25|0|ACME|20|68.47');
  assert.match(l9102, /^9102\|[0-9.]+\|1234\.56789\|P\|0\|0\|0\.75\|MINHA MARCA\|7\|/);
  await page.context().close();
});

test('the same sheet saved again by LibreOffice Calc reads the same', async () => {
  const soffice = execFileSync('bash', ['-c', 'command -v soffice || true'], { encoding: 'utf8' }).trim();
  assert.ok(soffice, 'LibreOffice Calc is missing: run tools/setup.sh');
  const preenchida = preenche(convite(q1), preenchimento(q1));
  const saida = join(trabalho, 'libreoffice');
  execFileSync(soffice, ['--headless', '--norestore', `-env:UserInstallation=file://${join(trabalho, 'lo-perfil')}`,
                         '--convert-to', 'xlsx:Calc MS Excel 2007 XML', '--outdir', saida, preenchida],
               { encoding: 'utf8', timeout: 180000 });
  const arquivo = join(saida, preenchida.split('/').pop());
  assert.notDeepEqual(readFileSync(arquivo), readFileSync(preenchida), 'LibreOffice wrote a file of its own');
  sql(`UPDATE orben_mat.cotacao_compra_material SET valor_unitario = 0, quantidade_compra = 0, marca = NULL, prazo_entrega = 0,
              percentual_icms = 0, valor_imposto = 0, valor_icms_st = 0 WHERE id_cotacao_compra_fornecedor = ${q1}`);
  const page = await pagina(await link(q1));
  const { resposta } = await envia(page, arquivo);
  assert.equal(resposta?.status(), 200);
  await confereLeitura(page);
  await page.context().close();
});

test('refused sheets and lines say why and change nothing', async () => {
  const url = await link(q2);
  const page = await pagina(url);
  const gravado = linhasGravadas(q2);
  const digitado = await entradas(page);

  const outraParticipacao = preenche(convite(q1), "ws['E%d' % linha[9101]] = 9");
  const assinaturaQuebrada = preenche(convite(q2), `
ref = wb['ORBEN_REF']['A1'].value
wb['ORBEN_REF']['A1'] = ref[:-1] + ('B' if ref[-1] == 'A' else 'A')
ws['E%d' % linha[9101]] = 9`);
  const bomba = join(trabalho, 'bomba.xlsx');
  execFileSync('/usr/bin/python3', ['-c', `
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:
    z.writestr('xl/workbook.xml', b' ' * (64 * 1024 * 1024))
`, bomba]);
  const casos = [
    ['another participation\'s sheet', outraParticipacao, 422, /convite de outro fornecedor/],
    ['a broken signature', assinaturaQuebrada, 422, /não é a planilha de um convite/],
    ['a file that is no sheet', { name: 'proposta.xlsx', mimeType: 'application/pdf', buffer: Buffer.from('%PDF-1.4\n%%EOF\n') },
     422, /não é uma planilha \.xlsx válida/],
    ['a ZIP bomb', bomba, 422, /descompactado, é grande demais/],
    // over the limit (1 MB here): the page says so without sending it
    ['a file over the limit', { name: 'grande.xlsx', mimeType: 'application/octet-stream', buffer: Buffer.alloc(1536 * 1024, 'PK') },
     null, /passa de 1 MB/],
  ];
  for (const [nome, arquivo, status, mensagem] of casos) {
    const { resposta, aviso } = await envia(page, arquivo);
    assert.equal(resposta ? resposta.status() : null, status, nome);
    assert.match(aviso, mensagem, nome);
    assert.equal(await page.getAttribute('#planilha_aviso', 'class'), 'aviso erro', nome);
    assert.deepEqual(await entradas(page), digitado, `${nome}: the inputs are as they were`);
    assert.equal(await page.locator('tr.planilha-alterada').count(), 0, nome);
  }

  // The service holds the limit itself, whatever the page does; and a request without the
  // page's signed field reads nothing.
  const direto = await page.evaluate(async () => {
    const csrf = document.querySelector('input[name=csrf]').value;
    const grande = await fetch(document.getElementById('planilha').dataset.endereco, {
      method: 'POST', body: new Blob([new Uint8Array(1536 * 1024)]), headers: { 'X-Csrf-Token': csrf } });
    const forjado = await fetch(document.getElementById('planilha').dataset.endereco, { method: 'POST', body: 'PK' });
    return [grande.status, (await grande.json()).mensagem, forjado.status];
  });
  assert.equal(direto[0], 413);
  assert.match(direto[1], /passa de 1 MB/);
  assert.equal(direto[2], 403);

  // Refused lines are listed with their reason; the others still fill the inputs.
  const comRecusa = preenche(convite(q2), `
ws['E%d' % linha[9101]] = 'doze'
ws['E%d' % linha[9102]] = 2.5
ws['K%d' % linha[9102]] = -3`);
  const { resposta, aviso } = await envia(page, comRecusa);
  assert.equal(resposta?.status(), 200);
  assert.match(aviso, /0 linha\(s\) levada\(s\) aos campos, 2 recusada\(s\)/);
  const itens = await page.locator('#planilha_lista li').allTextContents();
  assert.equal(itens.length, 2);
  assert.match(itens[0], /^Linha \d+ \(código 9101\): texto em uma célula de número \(Preço unitário\)\.$/);
  assert.match(itens[1], /^Linha \d+ \(código 9102\): número negativo \(Prazo \(dias\)\)\.$/);
  assert.deepEqual(await entradas(page), digitado);

  const parcial = preenche(convite(q2), `
ws['E%d' % linha[9101]] = 'doze'
ws['E%d' % linha[9102]] = 2.5`);
  assert.match((await envia(page, parcial)).aviso, /1 linha\(s\) levada\(s\) aos campos, 1 recusada\(s\)/);
  assert.equal(await page.inputValue('#p_9102'), '2,50');
  assert.equal(await page.inputValue('#p_9101'), digitado.p_9101);
  assert.equal(await page.locator('#planilha_lista li').count(), 1);
  assert.equal(linhasGravadas(q2), gravado, 'nothing stored by any of it');
  await page.context().close();

  // The answer is in the page's language.
  const ingles = await pagina(url, 'en-US');
  const { aviso: avisoIngles } = await envia(ingles, outraParticipacao);
  assert.match(avisoIngles, /another supplier's invitation/);
  await ingles.context().close();
});
