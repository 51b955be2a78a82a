-- The first heading of a manual is its title: it and the text before the first chapter go on
-- the title page, ahead of the contents (the template prints them as "front").
--
-- A link to the other manual names its Markdown file ("technical_manual.md#anchor"), as a
-- code host and the program's window follow it; in the PDF it leads to that manual's PDF
-- beside this one, at the heading of the anchor: the link is marked here
-- ("quarn-manual:FILE.pdf#anchor") and made a link to the other file by manual_links.py.
--
-- A figure is written as a picture alone in its paragraph followed by its caption, an
-- emphasized paragraph "*Figure N. ...*", so that a code host and the program's window show
-- the caption as text under the picture; in the PDF the caption becomes the figure's own.

local function isPicture(block)
  return block.t == "Para" and #block.content == 1 and block.content[1].t == "Image"
end

local function isCaption(block)
  return block and block.t == "Para" and #block.content == 1 and block.content[1].t == "Emph" and
         pandoc.utils.stringify(block.content[1]):match("^Figure %d+%.") ~= nil
end

local function withCaptions(blocks)
  local out, i = {}, 1
  while i <= #blocks do
    local block = blocks[i]
    if isPicture(block) and isCaption(blocks[i + 1]) then
      local image = block.content[1]
      image.caption = blocks[i + 1].content[1].content
      image.title = "fig:"
      table.insert(out, pandoc.Para({image}))
      i = i + 2
    else
      table.insert(out, block)
      i = i + 1
    end
  end
  return out
end

local manualPdfs = {
  ["users_manual.md"] = "Quarn%202017%20Users%20Manual.pdf",
  ["technical_manual.md"] = "Quarn%202017%20Technical%20Manual.pdf",
}

function Link(link)
  local file, anchor = link.target:match("^([%w_]+%.md)(#?.*)$")
  if file and manualPdfs[file] then
    link.target = "quarn-manual:" .. manualPdfs[file] .. anchor
  end
  return link
end

function Pandoc(doc)
  doc.blocks = withCaptions(doc.blocks)
  local front, body, inFront = {}, {}, true
  for i, block in ipairs(doc.blocks) do
    if inFront and block.t == "Header" and block.level == 1 and i > 1 then
      inFront = false
    end
    if inFront then
      if block.t == "Header" then
        block.classes:insert("manual-title")
      end
      table.insert(front, block)
    else
      table.insert(body, block)
    end
  end
  if inFront then
    return doc
  end
  doc.meta.front = pandoc.MetaBlocks(front)
  doc.blocks = body
  return doc
end
